package com.morvane.vork.utils;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.function.Consumer;
import java.util.function.Supplier;

/** A small host for the game: documents in memory, a clock that stands still, and a record of every call. */
public final class CToAndroidUtils {
    public static final String PLAYER_ID = "4711";
    public static final long NOW = 1_728_036_000L;

    /** By name, as the game expects them back: without their wrapper. */
    public static final Map<String, String> documents = new HashMap<>();
    /** Each call as its name and arguments: "showToast[Locked]". */
    public static final List<String> calls = new ArrayList<>();
    /** Told of the arguments of each call. It may throw. */
    public static Consumer<Object[]> listener = arguments -> {};
    public static Supplier<String> clipboard = () -> "";

    private CToAndroidUtils() {}

    private static void record(String name, Object... arguments) {
        calls.add(name + Arrays.toString(arguments));
        listener.accept(arguments);
    }

    public static String getConfigInfo(String name) {
        record("getConfigInfo", name);
        return documents.get(name);
    }

    public static void saveUserInfo(String name, String text) {
        record("saveUserInfo", name);
        documents.put(name, text.substring("{\"user\":".length(), text.length() - 1));
    }

    public static String checkNewDay(String flagDay) {
        record("checkNewDay", flagDay);
        return "{\"time_new_day\":\"0\"}";
    }

    public static String getCurrentTimestamp(int kind) {
        record("getCurrentTimestamp", kind);
        return Long.toString(NOW);
    }

    public static String getPointHourUnixTime(int hour) {
        record("getPointHourUnixTime", hour);
        return Long.toString(NOW - NOW % 86_400 + hour * 3_600);
    }

    public static String getClientTempData(int key) {
        record("getClientTempData", key);
        return "1";
    }

    public static String getSystemVersionCode() {
        record("getSystemVersionCode");
        return "1.0";
    }

    public static String getClipboardStr() {
        record("getClipboardStr");
        return clipboard.get();
    }

    public static int getSystemTimeConnFlag() {
        record("getSystemTimeConnFlag");
        return 1;
    }

    public static boolean checkTheSameDay(String date) {
        record("checkTheSameDay", date);
        return true;
    }

    public static boolean checkNetConnected() {
        record("checkNetConnected");
        return false;
    }

    public static void showToast(String text) {
        record("showToast", text);
    }

    public static void submitSummaryInfo(Map<String, String> summary) {
        record("submitSummaryInfo", new TreeMap<>(summary));
    }

    public static void submitLotteryInfo(int a, int b, int c, int d, int e) {
        record("submitLotteryInfo", a, b, c, d, e);
    }

    public static void register() {
        record("register");
        AndroidToCUtils.updateUserData(100, 3, PLAYER_ID);
    }

    public static void checkAppUpdate() { record("checkAppUpdate"); }
    public static void login() { record("login"); }
    public static void async() { record("async"); }
    public static void thirdLogout() { record("thirdLogout"); }
    public static void callGameProductPhone() { record("callGameProductPhone"); }
    public static void openFeedBack() { record("openFeedBack"); }
    public static void shareApp() { record("shareApp"); }
    public static void startApp() { record("startApp"); }
    public static void showLoadDialog() { record("showLoadDialog"); }
    public static void closeLoadDialog() { record("closeLoadDialog"); }
    public static void showBlockDialog() { record("showBlockDialog"); }
}
