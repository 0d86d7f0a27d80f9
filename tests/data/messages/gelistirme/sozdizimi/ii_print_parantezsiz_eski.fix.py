adet = int(input("Kaç kez selam verilsin? "))
for i in range(adet):
    print("Merhaba", i + 1)
print("Selamlar bitti.")
print("Toplam", adet, "selam verildi.")
