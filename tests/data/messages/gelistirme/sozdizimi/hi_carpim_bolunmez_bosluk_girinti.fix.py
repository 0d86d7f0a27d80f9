# 3 ile çarpım tablosu
for i in range(1, 6):
    print(i, "x 3 =", i * 3)
print("Bitti")
print("Toplam satır:", 5)
