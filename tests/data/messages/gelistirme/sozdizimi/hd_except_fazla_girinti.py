try:
    yaş = int(input("Yaş: "))
    print("Gelecek yıl", yaş + 1, "olacaksınız")
    except ValueError:
    print("Lütfen sayı girin")
