matris = [[1, 2, 3], [4, 5, 6], [7, 8, 9]]
toplam = 0
for satir in matris:
    for eleman in satir:
        toplam += eleman
print("Matrisin toplamı:", toplam)
k = int(input("Hangi satır (0-2)? "))
print("Seçilen satır:", matris[k], "toplamı:", sum(matris[k]))
