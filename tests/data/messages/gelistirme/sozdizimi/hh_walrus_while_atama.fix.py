adet = 0
while (komut := input("Komut (bitti yazınca durur): ")) != "bitti":
    adet += 1
    print(adet, ". komut:", komut)
print("Toplam", adet, "komut girildi.")
