birinci = [1, 3, 5]
ikinci = [2, 4, 6]
birlesik = birinci + ikinci
birlesik.sort()
print("Birleşik:", birlesik)
print("Uzunluk:", len(birlesik))
print("İlk üç:", birlesik[:3])
