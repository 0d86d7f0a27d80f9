renkler = {'kirmizi': '#ff0000', 'yesil': '#00ff00', 'mavi': '#0000ff'}
secim = input('Renk: ')
print(renkler.get(secim, 'bilinmiyor'))
