carpan = 9
print(carpan, "çarpım tablosunun ilk beş satırı:")

for satir in aralık(1, 6):
    sonuc = satir * carpan
    print(satir, "x", carpan, "=", sonuc)

print("Sonraki beş satırı ödev olarak yazın.")
