package k.vn.tolvy;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HexFormat;

/** The random id of this installation. It is the quick-play account, so it is made once and then kept. */
final class Identity {
    private static final int ID_BYTES = 16;
    private static final int ADDRESS_BYTES = 6;

    static final String ID = loadOrMake(Desktop.writableFolder.resolve("device-id"));

    private Identity() {}

    /** A locally administered address cut from the id; the machine's real one is nobody's business. */
    static String macAddress() {
        byte[] address = HexFormat.of().parseHex(ID, 0, 2 * ADDRESS_BYTES);
        address[0] = (byte) (address[0] & 0xFC | 0x02);
        return HexFormat.ofDelimiter(":").formatHex(address);
    }

    private static String loadOrMake(Path file) {
        try {
            String stored = Files.readString(file, StandardCharsets.ISO_8859_1).strip();
            if (isId(stored)) return stored;
        } catch (IOException failure) {
            if (Files.exists(file)) {
                // The account may well be readable again at the next launch, so the file is left alone.
                Desktop.log("can't read " + file + ": " + failure);
                return randomId();
            }
        }
        String id = randomId();
        Desktop.replace(file, (id + "\n").getBytes(StandardCharsets.ISO_8859_1));
        return id;
    }

    private static boolean isId(String text) {
        if (text.length() != 2 * ID_BYTES) return false;
        for (int i = 0; i < text.length(); ++i) {
            char digit = text.charAt(i);
            if ((digit < '0' || digit > '9') && (digit < 'a' || digit > 'f')) return false;
        }
        return true;
    }

    private static String randomId() {
        return HexFormat.of().formatHex(Desktop.randomBytes(ID_BYTES));
    }
}
