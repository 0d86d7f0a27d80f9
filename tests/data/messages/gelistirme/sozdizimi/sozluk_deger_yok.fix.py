notlar = {'ali': 0}
print(notlar)
