/** The calls from the game to a host that lacks methods, or its whole class. */
public final class MissingHostTest {
    /** The one argument is the version that the host answers, or "none" when it has no such method. */
    public static void main(String[] arguments) {
        String version = arguments[0].equals("none") ? "" : arguments[0];
        Check.equal("answers", "|||||" + version + "||0|false|false", Probe.callEverything());
    }
}
