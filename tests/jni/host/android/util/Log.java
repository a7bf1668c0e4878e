package android.util;

import java.util.ArrayList;
import java.util.List;

/** Stands in for the phone's log, at the one level that the game uses. */
public final class Log {
    public static final List<String> lines = new ArrayList<>();

    private Log() {}

    public static int d(String tag, String message) {
        lines.add(tag + ": " + message);
        return 0;
    }
}
