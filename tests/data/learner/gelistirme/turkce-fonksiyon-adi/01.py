print("Selamlama programına hoş geldiniz.")
isim = girdi("Adınızı yazın: ")
tekrar = int(input("Kaç kez selamlayayım? "))

for i in range(tekrar):
    print(i + 1, "- Merhaba", isim)

if tekrar > 3:
    print("Çok selam oldu, hoşça kal!")
else:
    print("Görüşmek üzere!")
