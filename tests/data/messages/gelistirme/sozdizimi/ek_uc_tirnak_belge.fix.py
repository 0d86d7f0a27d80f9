def alan(r):
    """Dairenin alanını verir."""
    return 3.14 * r * r
print(alan(2))
