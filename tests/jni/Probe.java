/** Makes the game's host calls on demand; Probe.cpp has the other half. */
final class Probe {
    static {
        System.loadLibrary("vork-probe");
    }

    private Probe() {}

    /** Makes each of the host calls once, and returns the answers joined by "|". */
    static native String callEverything();

    /** Toasts the bytes as they are. */
    static native void toastBytes(byte[] text);

    /** The host's clipboard as the game sees it. */
    static native byte[] clipboardBytes();

    /** Sends texts and maps both ways that often without returning to Java, then calls the host's "async". */
    static native void chatter(int rounds);

    /** Runs a scene of that design size, which toasts each touch and key that it gets. */
    static native void echoInput(float width, float height);

    /** Asks the game's thread for a moment of its time, as every call from the host does. */
    static native void takeTurn();

    /** The most turns taken at the same time. */
    static native int mostAtOnce();

    /** A session value of the game, as a number. */
    static native int sessionNumber(int type);
}
