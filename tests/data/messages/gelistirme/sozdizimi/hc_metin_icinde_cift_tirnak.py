kitap = input("Kitap adı: ")
print('En sevdiğin kitap "' + kitap + '" imiş.)
print("Okuman için teşekkürler.")
print("Görüşmek üzere!")
