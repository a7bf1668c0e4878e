package com.morvane.vork;

/**
 * Runs the game in libvork.so. Load the library, set the asset folder and the frame size, call {@link #appInit}, and
 * then step it sixty times a second. Every native method must be called on one and the same thread.
 */
public final class NativeGame {
    public static final int KEY_BACK = 6;
    public static final int KEY_MENU = 21;

    private NativeGame() {}

    public static native void setAssetFolder(String folder);

    /** Where the game keeps its few settings. Without a file they last as long as the process. */
    public static native void setSettingsFile(String file);

    /** The size of the host's surface in pixels. */
    public static native void setFrameSize(int width, int height);

    /** Starts the game on its loading screen. */
    public static native void appInit();

    public static native void step(int frames);

    /** Touches are in pixels from the top left corner of the surface. */
    public static native void touchBegan(float x, float y);

    public static native void touchMoved(float x, float y);

    public static native void touchEnded(float x, float y);

    public static native void touchCancelled();

    public static native void keyReleased(int key);

    /** Stops the frames and saves. */
    public static native void enterBackground();

    public static native void enterForeground();

    /** Forgets the running game without saving, so that {@link #appInit} can start it again. */
    public static native void shutDown();
}
