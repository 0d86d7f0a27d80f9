kelime = input("Bir kelime girin: ")
sayac = 0
for harf in kelime:
    print(harf.upper())
    sayac = sayac + 1
print("Toplam", sayac, "harf yazdırıldı")
