def palindrom_mu(kelime):
    kelime = kelime.lower()
    for i in range(len(kelime) / 2):
        if kelime[i] != kelime[len(kelime) - 1 - i]:
            return False
    return True


kelimeler = ["kayak", "Ece", "kalem", "ey edip adanada pide ye", "Python"]
for k in kelimeler:
    if palindrom_mu(k):
        print(k, "-> tersten de aynı okunur")
    else:
        print(k, "-> palindrom değil")
