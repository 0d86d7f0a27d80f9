dakika = int(input("Bu ay kaç dakika konuştunuz? "))
if dakika > 1000:
    print('Tarifeniz "Sınırsız" paketine yükseltilmeli')
elif dakika > 500:
    print("Standart paket size uygun")
else:
    print("Ekonomik paket yeterli")
