package k.vn.tolvy;

import java.io.IOException;
import java.io.InputStream;
import java.net.HttpURLConnection;
import java.net.URL;
import java.nio.charset.StandardCharsets;

/** Fetches a web page, and finds the text of an element in it. */
public final class HTMLContentLoader {
    private static final int TIMEOUT_MILLISECONDS = 10_000;
    private static final int MAX_PAGE_BYTES = 2 << 20;

    private HTMLContentLoader() {}

    public static String getHtmlContent(String address) throws IOException {
        URL url = new URL(address);
        if (!url.getProtocol().matches("https?")) throw new IOException("not a web address");
        var connection = (HttpURLConnection) url.openConnection();
        connection.setConnectTimeout(TIMEOUT_MILLISECONDS);
        connection.setReadTimeout(TIMEOUT_MILLISECONDS);
        try (InputStream in = connection.getInputStream()) {
            byte[] page = in.readNBytes(MAX_PAGE_BYTES);
            if (in.read() >= 0) throw new IOException("the page is too large");
            return new String(page, StandardCharsets.UTF_8);
        } finally {
            connection.disconnect();
        }
    }

    /** The text between the opening tag that holds the mark and the next tag. */
    public static String getTagValue(String html, String mark) {
        int found = html.indexOf(mark);
        int tagEnd = found < 0 ? -1 : html.indexOf('>', found);
        int next = tagEnd < 0 ? -1 : html.indexOf('<', tagEnd);
        return next < 0 ? "" : html.substring(tagEnd + 1, next);
    }
}
