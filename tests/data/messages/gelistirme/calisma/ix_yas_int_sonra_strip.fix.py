yas = int(input("Yaşınız: ").strip())
if yas >= 18:
    print("Ehliyet başvurusu yapabilirsiniz.")
else:
    print(f"{18 - yas} yıl sonra başvurabilirsiniz.")
