rehber = {"Ahmet": "0532 111 22 33", "Fatma": "0544 555 66 77"}
isim = input("Kimi arıyorsun? ")
numara = rehber.get(isim)
if numara:
    print(isim, "numarası:", numara)
else:
    print("Rehberde bulunamadı")
