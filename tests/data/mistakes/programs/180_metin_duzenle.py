# girdi:   merhaba python dünyası  
metin = input("Metin: ")
temiz = metin.strip()
baslik = temiz.title()
print(baslik)
print(temiz.replace("python", "Python"))
print("Kelime sayısı:", len(temiz.split()))
print("Ters:", temiz[::-1])
print("p harfi:", temiz.count("p"))
