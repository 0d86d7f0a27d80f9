boyut = 5
print("Çarpım tablosu")
for satir in range(1, boyut + 1):
    yazi = ""
    için sutun in range(1, boyut + 1):
        yazi = yazi + str(satir * sutun) + "\t"
    print(yazi)
print(boyut, "x", boyut, "tablo tamamlandı.")
