matris = [
    [1, 2, 3],
    [4, 5, 6],
    [7, 8, 9]

satir = int(input("Satır numarası (0-2): "))
print("Seçilen satır:", matris[satir])
print("Satır toplamı:", sum(matris[satir]))
