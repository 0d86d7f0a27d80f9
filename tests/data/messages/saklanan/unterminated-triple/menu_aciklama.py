def menu():
    """Menüyü ekrana yazar.
    print("1. Ekle")
    print("2. Sil")
    print("3. Çıkış")

menu()
