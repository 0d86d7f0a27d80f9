kelime1 = input("Birinci kelime: ")
kelime2 = input("İkinci kelime: ")
birlesik = kelime1 + " " + kelime2
print(birlesik)
print("Uzunluk:", len(birlesik))
