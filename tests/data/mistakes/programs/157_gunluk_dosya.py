# girdi: bugün yağmur yağdı | kitap okudum
ilk = input("Birinci not: ")
ikinci = input("İkinci not: ")
dosya = open("gunluk.txt", "w", encoding="utf-8")
dosya.write(ilk + "\n")
dosya.write(ikinci + "\n")
dosya.close()
dosya = open("gunluk.txt", "r", encoding="utf-8")
satirlar = dosya.readlines()
dosya.close()
for no, satir in enumerate(satirlar, 1):
    print(no, satir.strip())
