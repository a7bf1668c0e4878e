import java.util.Objects;

/** An uncaught failure ends the test program with an error. */
final class Check {
    private Check() {}

    static void equal(String what, Object expected, Object actual) {
        that(what + ": expected <" + expected + "> but got <" + actual + ">", Objects.equals(expected, actual));
    }

    static void contains(String text, String part) {
        that("<" + part + "> is not in <" + text + ">", text != null && text.contains(part));
    }

    static void that(String what, boolean holds) {
        if (!holds) throw new AssertionError(what);
    }
}
