try:
    yaş = int(input("Yaşınız: "))
    print(f"10 yıl sonra {yaş + 10} yaşında olacaksınız.")
except ValueError:
    print("Lütfen sayı girin.")
except:
    print("Bilinmeyen bir hata oldu.")
