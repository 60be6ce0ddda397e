package k.vn.tolvy;

import java.text.ParseException;
import java.text.SimpleDateFormat;
import java.util.Date;

/** Keeps the picked date, which starts as today. The desktop has no native picker to show. */
public final class RGDatePicker {
    private static Date date = new Date();

    private RGDatePicker() {}

    public static void setViewRect(int x, int y, int width, int height) {}

    public static void setVisible(boolean visible) {
        if (visible) Desktop.log("there is no date picker to show");
    }

    public static void setDate(String text, String format) throws ParseException {
        var parser = new SimpleDateFormat(format);
        parser.setLenient(false);
        date = parser.parse(text);
    }

    public static String getDate(String format) {
        return new SimpleDateFormat(format).format(date);
    }
}
