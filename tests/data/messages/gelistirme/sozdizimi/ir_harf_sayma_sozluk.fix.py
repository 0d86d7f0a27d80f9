kelime = input("Bir kelime girin: ").lower()
sayac = {harf: kelime.count(harf) for harf in kelime}
for harf in sayac:
    print(harf, "harfi", sayac[harf], "kez geçiyor")
