try:
    yaş = int(input("Yaşınız: "))
    print(f"10 yıl sonra {yaş + 10} yaşında olacaksınız.")
except:
    print("Bilinmeyen bir hata oldu.")
except ValueError:
    print("Lütfen sayı girin.")
