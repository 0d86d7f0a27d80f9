kelime = input("Bir kelime girin: ")
sayac = {}
for harf in kelime:
    sayac[harf] = sayac.get(harf, 0) + 1
for harf in sayac:
    print(harf + " harfi " + str(sayac[harf]) + " kez geçiyor")
