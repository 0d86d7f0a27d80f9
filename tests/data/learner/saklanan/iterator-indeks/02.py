def palindrom_mu(kelime):
    ters = reversed(kelime)
    for i in range(len(kelime)):
        if kelime[i] != ters[i]:
            return False
    return True


kelimeler = ["kayak", "elma", "ses", "kitap", "radar"]
for k in kelimeler:
    if palindrom_mu(k):
        print(k, "tersten de aynı okunuyor.")
    else:
        print(k, "palindrom değil.")
