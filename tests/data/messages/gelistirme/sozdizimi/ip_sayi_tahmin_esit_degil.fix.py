gizli = 7
tahmin = int(input("1-10 arası bir sayı tahmin et: "))
while tahmin != gizli:
    print("Yanlış, tekrar dene.")
    tahmin = int(input("Tahmin: "))
print("Bildin!")
