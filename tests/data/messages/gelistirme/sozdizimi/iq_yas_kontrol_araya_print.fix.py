try:
    yas = int(input("Yaşınız: "))
    print("Teşekkürler")
except ValueError:
    print("Lütfen sayı girin")
    yas = 0
print("Kaydedilen yaş:", yas)
