package com.quillfen.zazirivur;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.HashMap;
import java.util.List;
import java.util.StringJoiner;
import java.util.TreeMap;
import java.util.TreeSet;

/** The tests' agent inside the JVM. It stands where the main loop would, and answers in ways that the host never does. */
public final class Probe {
    private static final String GEM_PACK = "com.quillfen.zazirivur.pack08";
    private static final List<Class<?>> BORDER = List.of(AppActivity.class, Connectivity.class, UnityAdsWrapper.class);

    private Probe() {}

    public static void openSandbox(String library, String dataDir) throws LaunchException {
        System.load(library);
        Desktop.open(Options.parse("--sandbox", "--data-dir", dataDir));
        Desktop.current.startSandbox();
    }

    public static void deliverAnswers() {
        Desktop.current.answers.deliverDue();
    }

    /** The names of all the methods that the host offers to the game, sorted and separated by commas. */
    public static String offeredMethods() {
        TreeSet<String> names = new TreeSet<>();
        for (Class<?> type : BORDER) {
            for (Method method : type.getDeclaredMethods()) {
                if (Modifier.isPublic(method.getModifiers())) names.add(method.getName());
            }
        }
        return String.join(",", names);
    }

    /** Calls each native with null texts and zeros, and gives their number. */
    public static int enterEveryNativeWithNulls() throws ReflectiveOperationException {
        int entered = 0;
        for (Class<?> type : BORDER) {
            for (Method method : type.getDeclaredMethods()) {
                if (!Modifier.isNative(method.getModifiers())) continue;
                Class<?>[] parameters = method.getParameterTypes();
                Object[] arguments = new Object[parameters.length];
                for (int i = 0; i < parameters.length; i++) arguments[i] = parameters[i] == int.class ? 0 : null;
                method.invoke(null, arguments);
                entered++;
            }
        }
        return entered;
    }

    public static String askTheGame() {
        return List.of(AppActivity.getStaticPrice(GEM_PACK), AppActivity.getDisplayName(GEM_PACK),
                AppActivity.getProductConsumable(), AppActivity.getPlayerCurrentLevel(),
                AppActivity.getIfItIsReleaseVersion(), AppActivity.getABTestGroupFromJava()).toString();
    }

    public static String describe(boolean flag, int number, double amount, String[] list, HashMap<String, String> map) {
        return List.of(flag, number, amount, List.of(list), new TreeMap<>(map)).toString();
    }

    public static String codePointsOf(String text) {
        StringJoiner points = new StringJoiner(" ");
        text.codePoints().forEach(point -> points.add(Integer.toHexString(point)));
        return points.toString();
    }

    public static String awkwardText() {
        return "a\0\u00eb\u20ac\ud83c\udf53\ud83c";
    }

    public static String nullText() {
        return null;
    }

    public static int fail() {
        throw new IllegalStateException("on purpose");
    }
}
