yas = int(input("Yaşınızı girin: "))
if yas >= 18
    print("Ehliyet alabilirsiniz.")
else:
    print("Ehliyet için", 18 - yas, "yıl beklemelisiniz.")
