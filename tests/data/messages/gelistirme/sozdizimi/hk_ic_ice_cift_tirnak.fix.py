# Sevdiğim kitap
kitap = "Çalıkuşu"
yazar = "Reşat Nuri Güntekin"
print('En sevdiğim kitap "Çalıkuşu" romanıdır.')
print("Yazarı:", yazar)
