1kelime = input("Birinci kelime: ")
2kelime = input("İkinci kelime: ")
birlesik = 1kelime + " " + 2kelime
print(birlesik)
print("Uzunluk:", len(birlesik))
