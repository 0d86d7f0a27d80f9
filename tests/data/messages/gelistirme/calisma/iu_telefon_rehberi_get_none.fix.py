telefonlar = {"ali": "0532 111 22 33", "ayse": "0544 222 33 44"}
ad = input("Kimin numarasını arıyorsunuz? ")
numara = telefonlar.get(ad.lower())
print("Alan kodu:", numara[:4])
print("Numara:", numara)
