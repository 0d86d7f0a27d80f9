sicaklik = int(input("Sıcaklık: "))
if sicaklik > 30:
    print("Çok sıcak")
else if sicaklik > 15:
    print("Ilık")
else:
    print("Soğuk")
