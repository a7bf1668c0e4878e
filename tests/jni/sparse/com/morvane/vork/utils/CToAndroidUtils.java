package com.morvane.vork.utils;

/** A host with one method of the right signature and one of the wrong one, and none of the others. */
public final class CToAndroidUtils {
    private CToAndroidUtils() {}

    public static String getSystemVersionCode() {
        return "0.1";
    }

    public static long getSystemTimeConnFlag() {
        return 1;
    }
}
