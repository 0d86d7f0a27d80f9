isim = input('İsim: ')
print(f'Hoş geldin {isim}!')
