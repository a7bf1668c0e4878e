import static com.morvane.vork.utils.CToAndroidUtils.calls;
import static com.morvane.vork.utils.CToAndroidUtils.documents;

import com.morvane.vork.NativeGame;

/** A new player wins level 1 in libvork.so by a Java host's touches. The one argument is the asset folder. */
public final class FirstLevelTest {
    /** The surface has twice the game's 480 x 800 pixels. */
    private static final int ZOOM = 2;
    /** Long enough for any screen to open and for the board to settle. */
    private static final int PAUSE = 5 * 60;

    public static void main(String[] arguments) {
        System.loadLibrary("vork");
        NativeGame.setAssetFolder(arguments[0]);
        NativeGame.setFrameSize(480 * ZOOM, 800 * ZOOM);
        NativeGame.appInit();
        NativeGame.step(PAUSE);

        tap(438, 142); // closes the welcome gift
        tap(212, 372); // level 1
        chain(4, 2, 5, 2, 6, 2);
        chain(3, 3, 4, 3, 5, 2, 6, 2);
        tap(240, 120); // ends the tutorial
        Check.contains(documents.get("userinfo4_6"), "\"passLevel\":\"1\"");
        // These three leaves lie below the tutorial's chains, so no refill moves them.
        chain(5, 5, 5, 4, 4, 4);
        NativeGame.step(12 * PAUSE);

        Check.contains(documents.get("userinfo4_6"), "\"passLevel\":\"2\"");
        Check.equal("summaries", 1L, calls.stream().filter(call -> call.startsWith("submitSummaryInfo")).count());
        NativeGame.shutDown();
    }

    private static void tap(int x, int y) {
        NativeGame.touchBegan(x * ZOOM, y * ZOOM);
        NativeGame.touchEnded(x * ZOOM, y * ZOOM);
        NativeGame.step(PAUSE);
    }

    /** Drags over the board's cells, each given as its column and its row. */
    private static void chain(int... cells) {
        int x = 0, y = 0;
        for (int i = 0; i < cells.length; i += 2) {
            x = (240 + 52 * (cells[i] - 5)) * ZOOM;
            y = (376 + 52 * cells[i + 1]) * ZOOM;
            if (i == 0) NativeGame.touchBegan(x, y);
            else NativeGame.touchMoved(x, y);
            NativeGame.step(1);
        }
        NativeGame.touchEnded(x, y);
        NativeGame.step(PAUSE);
    }
}
