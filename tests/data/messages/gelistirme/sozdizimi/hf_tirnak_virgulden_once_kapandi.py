toplam = 0
for i in range(3):
    toplam += int(input("Harcama: "))
print("Toplam", toplam, "TL, "ödenecek")
if toplam > 100:
    print("Bütçeyi aştın!")
