package com.morvane.vork.utils;

/** What a host may push into the game and read from it; src/host/JniDataManager.h describes each callback. */
public final class AndroidToCUtils {
    private AndroidToCUtils() {}

    public static native void updateUserData(int key, int op, String value);

    public static native String getUserData(int key);

    public static native void updateGameStep(String steps);

    public static native void updateSoundStatus(int mode);

    public static native void reportPayMode(int mode);

    public static native void updateLimitShopData(String a, String b, String c, String d);
}
