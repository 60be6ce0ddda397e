package k.vn.tolvy;

import java.io.File;
import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;

/** Hands a link to the desktop's opener: as one argument, through no shell, and only with a scheme that is expected. */
final class Opener {
    private Opener() {}

    static void open(String link, String... schemes) {
        for (String scheme : schemes) {
            if (link.regionMatches(true, 0, scheme + ":", 0, scheme.length() + 1)) {
                launch(scheme + link.substring(scheme.length()), scheme);
                return;
            }
        }
        Desktop.log("refused a link that is none of " + String.join(", ", schemes));
    }

    static void dial(String number) {
        open("tel:" + encodeNumber(number), "tel");
    }

    static void composeSms(String number, String body) {
        open("sms:" + encodeNumber(number) + "?body=" + encode(body), "sms");
    }

    static void composeMail(String address) {
        open("mailto:" + encode(address).replace("%40", "@"), "mailto");
    }

    private static String encodeNumber(String number) {
        return encode(number.replace(" ", "")).replace("%2B", "+");
    }

    private static String encode(String text) {
        return URLEncoder.encode(text, StandardCharsets.UTF_8).replace("+", "%20");
    }

    private static void launch(String link, String scheme) {
        try {
            new ProcessBuilder("xdg-open", link)
                    .redirectInput(new File("/dev/null"))
                    .redirectOutput(Redirect.DISCARD)
                    .redirectError(Redirect.DISCARD)
                    .start();
        } catch (IOException failure) {
            Desktop.log("no opener for a " + scheme + " link");
        }
    }
}
