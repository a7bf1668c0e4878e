import static java.nio.charset.StandardCharsets.UTF_8;

import com.morvane.vork.NativeGame;
import com.morvane.vork.utils.CToAndroidUtils;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;

/** The traffic between the game and a host that has every method. */
public final class BridgeTest {
    private static final List<String> calls = CToAndroidUtils.calls;

    public static void main(String[] arguments) {
        everyCallReachesItsMethod();
        textCrossesUnchanged();
        touchesArriveInDesignCoordinates();
        aMethodThatThrowsCountsAsNoAnswer();
        callsLeaveNoLocalReferences();
    }

    private static void everyCallReachesItsMethod() {
        CToAndroidUtils.clipboard = () -> "copied";
        Check.equal("answers",
            "{\"day\":\"1\"}|{\"time_new_day\":\"0\"}|1728036000|1728043200|1|1.0|copied|1|true|false",
            Probe.callEverything());
        Check.equal("calls",
            List.of("saveUserInfo[diary]", "getConfigInfo[diary]", "checkNewDay[1700000000]", "getCurrentTimestamp[1]",
                "getPointHourUnixTime[12]", "getClientTempData[198]", "getSystemVersionCode[]", "getClipboardStr[]",
                "getSystemTimeConnFlag[]", "checkTheSameDay[today]", "checkNetConnected[]", "showToast[Hello]",
                "submitSummaryInfo[{hero=叶子, level=7}]", "submitSummaryInfo[{}]",
                "submitLotteryInfo[1, 2, 3, 4, -5]", "checkAppUpdate[]", "login[]", "register[]", "async[]",
                "thirdLogout[]", "callGameProductPhone[]", "openFeedBack[]", "shareApp[]", "startApp[]",
                "showLoadDialog[]", "closeLoadDialog[]", "showBlockDialog[]"),
            calls);
    }

    private static void textCrossesUnchanged() {
        for (String text : List.of("", "Grüße", "红玫瑰 힣", "a🌹b🌹", "\uDBFF\uDFFF")) {
            calls.clear();
            Probe.toastBytes(text.getBytes(UTF_8));
            Check.equal("toast", List.of("showToast[" + text + "]"), calls);
            CToAndroidUtils.clipboard = () -> text;
            Check.that("the game got " + text + " as UTF-8", Arrays.equals(text.getBytes(UTF_8), Probe.clipboardBytes()));
        }

        calls.clear();
        Probe.toastBytes(new byte[] {'a', (byte) 0xFF, 'b', (byte) 0xF0, (byte) 0x9F});
        Check.equal("broken UTF-8", List.of("showToast[ab]"), calls);
        CToAndroidUtils.clipboard = () -> null;
        Check.equal("bytes in a null answer", 0, Probe.clipboardBytes().length);
    }

    /** On a tall screen 16 units of the design area are cut off on each side. */
    private static void touchesArriveInDesignCoordinates() {
        calls.clear();
        NativeGame.setFrameSize(1080, 1920);
        Probe.echoInput(512, 853.33f);
        NativeGame.step(1);
        NativeGame.touchBegan(0, 0);
        NativeGame.touchMoved(1080, 1875);
        NativeGame.touchEnded(1080, 1875);
        NativeGame.keyReleased(NativeGame.KEY_BACK);
        NativeGame.keyReleased(NativeGame.KEY_MENU);
        Check.equal("input",
            List.of("showToast[began 16 853]", "showToast[moved 496 20]", "showToast[ended 496 20]", "showToast[back]",
                "showToast[menu]"),
            calls);
        NativeGame.shutDown();
    }

    private static void aMethodThatThrowsCountsAsNoAnswer() {
        calls.clear();
        CToAndroidUtils.listener = arguments -> { throw new IllegalStateException("thrown on purpose"); };
        Check.equal("answers", "|||||||0|false|false", Probe.callEverything());
        Check.equal("calls made", 27, calls.size());
    }

    /** A local reference that was left behind would keep its object from the collector until the probe returns. */
    private static void callsLeaveNoLocalReferences() {
        final int rounds = 500;
        List<WeakReference<Object>> crossed = new ArrayList<>();
        long[] survivors = {-1};
        CToAndroidUtils.clipboard = () -> {
            String answer = new String("copied");
            crossed.add(new WeakReference<>(answer));
            return answer;
        };
        CToAndroidUtils.listener = arguments -> {
            for (Object argument : arguments) {
                Object text = argument instanceof Map ? ((Map<?, ?>) argument).get("key1") : argument;
                crossed.add(new WeakReference<>(text));
            }
            if (calls.get(calls.size() - 1).equals("async[]")) {
                System.gc();
                survivors[0] = crossed.stream().filter(reference -> reference.get() != null).count();
            }
        };
        Probe.chatter(rounds);
        Check.equal("objects watched", 3 * rounds, crossed.size());
        Check.equal("objects still referenced", 0L, survivors[0]);
    }
}
