package k.vn.tolvy;

/** A social network with no methods. */
public final class FacebookServiceAndroid {}
