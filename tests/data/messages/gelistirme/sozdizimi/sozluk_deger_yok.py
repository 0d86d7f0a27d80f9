notlar = {'ali': }
print(notlar)
