ad = input("Adınız nedir? ")
şehir = input("Hangi şehirde yaşıyorsunuz? ")
print(f"Merhaba {ad}, {şehir} çok güzel bir şehir!")
