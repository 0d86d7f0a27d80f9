ad = input("Adınız: ").strip()
yas = int(input("Yaşınız: ").strip())
gelecek_yil = yas + 1
print("Merhaba", ad + "!")
print("Gelecek yıl", gelecek_yil, "yaşında olacaksınız.")
if yas >= 18:
    print("Oy kullanabilirsiniz.")
else:
    print("Oy kullanmak için", 18 - yas, "yıl beklemelisiniz.")
